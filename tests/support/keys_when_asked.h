// Typing as a player does: each key only when the program waits for one, since prompts drop
// keys typed ahead. Each wait can also keep the screen as it stood, to read what was shown.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "platform/headless_host.h"

class keys_when_asked {
public:
    // Installs itself as the host's refill until destroyed; with screens, each wait appends the
    // whole screen there, one line per row, whether or not a key is left to type.
    keys_when_asked(headless_host& host, std::string keys, std::vector<std::string>* screens = nullptr)
        : host(host), keys(std::move(keys)) {
        host.refill = [this, screens] {
            if (screens)
                screens->push_back(screen());
            if (next < this->keys.size())
                this->host.push_char(static_cast<unsigned char>(this->keys[next++]));
        };
    }
    ~keys_when_asked() { host.refill = nullptr; }
    keys_when_asked(const keys_when_asked&) = delete;
    keys_when_asked& operator=(const keys_when_asked&) = delete;

    // The keys the program has not asked for yet.
    std::size_t left() const { return keys.size() - next; }

private:
    std::string screen() const {
        std::string text;
        for (int y = 0; y < host.rows(); ++y)
            text += host.row_text(y) + "\n";
        return text;
    }

    headless_host& host;
    std::string keys;
    std::size_t next = 0;
};
