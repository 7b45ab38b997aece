// Output streams that print each line written to them as a message on their channel.
#pragma once

#include <ostream>
#include <streambuf>

namespace msg {

// Collects characters until a line feed, then prints them with mpr.
class mpr_stream_buf : public std::streambuf {
public:
    static constexpr int buffer_size = 500;

    explicit mpr_stream_buf(int channel_) : channel(channel_) {}

    // The param of the next message; reset to 0 after each line.
    void set_param(int p) { param = p; }

protected:
    // A line feed prints the collected text; a line that reaches 498 characters
    // without one is lost with a warning and reported as end-of-file.
    int_type overflow(int_type c) override;

private:
    char buffer[buffer_size] = {};
    int internal_count = 0;
    int param = 0;
    int channel;
};

}  // namespace msg

// At the start of a game: a stream and its buffer for each channel 0 to 25.
void create_message_streams();
// The stream of a channel; the global channel-0 stream for a channel outside
// 0 to 25 or before the channel streams exist.
std::ostream& message_stream(int channel);
// At exit: the 26 streams, then their buffers.
void delete_message_streams();
