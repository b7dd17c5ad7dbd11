package kiv.browser;

/** Why the server turns a request down: the status of its response, and a short text for the body. */
final class Refusal {
    final int status;
    final String why;

    Refusal(int status, String why) {
        this.status = status;
        this.why = why;
    }
}
