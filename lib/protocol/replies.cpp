// Readers of the argument lists in what the back end writes. The text comes from another program, so
// every token is checked: a missing or misplaced parenthesis or comma raises the scanner's mismatch error
// where it stands, and a number that does not convert raises the conversion error.
#include "internal/protocol/replies.h"

#include "core/strings.h"

namespace {

// A negative number reaches the scanner as the operator "-" and then the digits.
std::string scanNumberText(TokenScanner& scanner) {
    std::string token = scanner.nextToken();
    if (token == "-") {
        token += scanner.nextToken();
    }
    return token;
}

}  // namespace

int scanInteger(TokenScanner& scanner) {
    return stringToInteger(scanNumberText(scanner));
}

double scanReal(TokenScanner& scanner) {
    return stringToReal(scanNumberText(scanner));
}

namespace detail {

ArgumentList::ArgumentList(TokenScanner& input) : scanner(input) {
    scanner.expectToken("(");
}

std::string ArgumentList::text() {
    separator();
    return scanner.unquoteToken(scanner.nextToken());
}

double ArgumentList::real() {
    separator();
    return scanReal(scanner);
}

int ArgumentList::integer() {
    separator();
    return scanInteger(scanner);
}

void ArgumentList::end() {
    scanner.expectToken(")");
}

void ArgumentList::separator() {
    if (!first) {
        scanner.expectToken(",");
    }
    first = false;
}

}  // namespace detail

namespace {

// The argument list of a reply that is the record of that name, such as GPoint(1, 2).
detail::ArgumentList openRecord(TokenScanner& scanner, const char* name) {
    scanner.skipWhitespace();
    scanner.readNumbers();
    scanner.expectToken(name);
    return detail::ArgumentList(scanner);
}

}  // namespace

SizeReply parseDimension(const std::string& text) {
    TokenScanner scanner(text);
    detail::ArgumentList args = openRecord(scanner, "GDimension");
    double width = args.real();
    double height = args.real();
    args.end();
    return {width, height};
}

PointReply parsePoint(const std::string& text) {
    TokenScanner scanner(text);
    detail::ArgumentList args = openRecord(scanner, "GPoint");
    double x = args.real();
    double y = args.real();
    args.end();
    return {x, y};
}

RectangleReply parseRectangle(const std::string& text) {
    TokenScanner scanner(text);
    detail::ArgumentList args = openRecord(scanner, "GRectangle");
    double x = args.real();
    double y = args.real();
    double width = args.real();
    double height = args.real();
    args.end();
    return {x, y, width, height};
}
