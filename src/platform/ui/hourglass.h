#pragma once
// The hourglass cursor for as long as the guard lives: restored on every way out of the
// block, exceptions included. Guards nest.

namespace ui {

class Hourglass {
public:
    Hourglass();
    ~Hourglass();
    Hourglass(const Hourglass &) = delete;
    Hourglass &operator=(const Hourglass &) = delete;

private:
    bool set_ = false;
};

} // namespace ui
