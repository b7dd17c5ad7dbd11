#ifndef KIV_CORE_SCANNER_H
#define KIV_CORE_SCANNER_H

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

/// \file
/// TokenScanner, which cuts text into words, numbers, strings and operators.
/// \addtogroup core
/// @{

/// The kinds of token, decided from a token's first byte by TokenScanner::classifyToken.
enum TokenType {
    END_OF_INPUT = -1,  ///< the empty string, returned at the end of input
    SEPARATOR = 0,      ///< begins with a whitespace byte
    WORD = 1,           ///< begins with a word character
    NUMBER = 2,         ///< begins with a decimal digit
    STRING = 3,         ///< begins with a double quote, or a single quote and is longer than one byte
    OPERATOR = 4        ///< anything else
};

/// Cuts a string or an input stream into tokens: words, numbers, quoted strings, operators and single
/// bytes.
///
/// \exampleprints{TokenScanner}
///
/// Every option starts switched off, so a fresh scanner returns words and single bytes only;
/// skipWhitespace, skipComments, readNumbers, readStrings, addWordChars and addOperator switch on the rest.
/// A scanner is not copyable: it reads from one stream.
class TokenScanner {
public:
    /// A scanner over the empty string.
    TokenScanner();
    /// A scanner over its own copy of the text.
    explicit TokenScanner(std::string text);
    /// A scanner over a stream that the caller owns and keeps alive while the scanner reads it.
    explicit TokenScanner(std::istream& input);
    virtual ~TokenScanner();

    /// Not copyable: a scanner reads from one stream.
    TokenScanner(const TokenScanner&) = delete;
    /// Not assignable, for the same reason.
    TokenScanner& operator=(const TokenScanner&) = delete;

    /// Starts over on its own copy of the text and forgets every saved token; options, word characters and
    /// operators stay.
    void setInput(std::string text);
    /// Starts over on a stream, as on a text; the stream is the caller's, kept alive while the scanner
    /// reads it.
    void setInput(std::istream& input);

    /// True unless the next token is the end of input. The token read to find out is saved, not lost.
    bool hasMoreTokens();
    /// The next token, or the empty string at the end of input. A saved token comes first, last saved first.
    std::string nextToken();
    /// Saves a token for nextToken to return before reading further.
    void pushBackToken(std::string token);

    /// The read position in the input, counted back to the start of the most recently saved token.
    int getPosition() const;

    /// From now on whitespace separates tokens and is never returned.
    void skipWhitespace();
    /// From now on slash-slash comments to the end of the line and slash-star comments vanish.
    void skipComments();
    /// From now on 12, 3.5 and 2.5e-3 are single tokens.
    void readNumbers();
    /// From now on a text in double or single quotes is one token, its quotes and escapes kept.
    void readStrings();

    /// Every byte of chars also counts as a word character from now on.
    void addWordChars(const std::string& chars);
    /// Registers an operator; the longest registered operator that the input begins with is one token.
    void addOperator(const std::string& op);

    /// Reads the next token and raises an error naming both texts unless it is the expected one.
    void expectToken(const std::string& expected);

    /// The kind of a token, from its first byte; a lone single quote is an OPERATOR, not a STRING.
    TokenType classifyToken(const std::string& token) const;
    /// An ASCII letter or digit, or a byte added with addWordChars.
    bool isWordChar(char ch) const;
    /// The text of a quoted token with its escapes decoded; a token without quotes has only its escapes
    /// decoded. It does not check that the closing quote matches.
    std::string unquoteToken(const std::string& token) const;

    /// The next raw byte (0 to 255), ignoring saved tokens, or -1 at the end of input.
    int readByte();
    /// Gives back the byte that readByte returned last, so that it is read again; after a -1 it gives back
    /// the end of input instead, so a reader that always gives back its last read stays correct. The
    /// argument is not used.
    void unreadByte(int ch);

private:
    void startInput();
    int get();
    void putBack();
    // The first byte of the next token, after the whitespace and comments that the options skip; -1 at
    // the end of input.
    int nextSignificantByte();
    std::string scanWord();
    std::string scanOperator(int first);
    std::string scanNumber();
    std::string scanString();
    bool isOperator(const std::string& text) const;
    bool isOperatorPrefix(const std::string& text) const;

    std::unique_ptr<std::istringstream> ownStream;  // set when the input is a string
    std::istream* input = nullptr;
    bool ignoreWhitespaceFlag = false;
    bool ignoreCommentsFlag = false;
    bool scanNumbersFlag = false;
    bool scanStringsFlag = false;
    std::string wordChars;
    std::vector<std::string> savedTokens;
    std::vector<std::string> operators;
    std::string::size_type longestOperator = 0;

    std::string pending;          // bytes given back, read again from the back
    std::string recent;           // bytes read most recently, newest last, so they can be given back
    bool endJustRead = false;     // the last read met the end, so unreadByte has no byte to give back
    long long startPosition = 0;  // the stream's position when the input was set
    long long consumed = 0;       // bytes read since then, less those given back
};

/// @}

#endif
