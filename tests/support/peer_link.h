#ifndef KIV_TESTS_SUPPORT_PEER_LINK_H
#define KIV_TESTS_SUPPORT_PEER_LINK_H

#include <cstddef>
#include <string>

// The scripted peer's end of the command channel, the channel being attached to the other end: a socket
// pair on POSIX systems; on Windows two pipes, the commands' one read with a time limit.
class PeerLink {
public:
    // Makes the ends and attaches the channel to the program's; connected() tells whether that worked.
    PeerLink();
    // Closes what is still open.
    ~PeerLink();
    PeerLink(const PeerLink&) = delete;
    PeerLink& operator=(const PeerLink&) = delete;

    bool connected() const;
    // Waits for command bytes, at most the milliseconds given (for ever when negative): the number read; 0 at
    // the end of the commands; -1 when the time ran out.
    long read(char* buffer, std::size_t size, int milliseconds);
    // Writes every byte of a reply, as far as the program still reads them.
    void write(const std::string& bytes);
    // The program sees the end of the replies; commands still come in.
    void closeReplies();
    // Both directions end.
    void close();

private:
#if defined(_WIN32)
    void* commands = nullptr;  // the commands' pipe, read overlapped so that a read can wait a limited time
    void* replies = nullptr;
    void* arrived = nullptr;  // the event of the read in progress
#else
    int end = -1;
#endif
};

#endif
