#pragma once

// One relay of a relay table: whether it is claimed, its number and kind.
class CRelay
{
public:
    CRelay() = default;
    virtual ~CRelay() = default;

    void Reset();

    // Any non-zero argument claims the relay.
    void SetActive(int active);
    int IsActive() const { return active_; }

    // Accepts -1 (none) and 0-20; returns 0 and keeps the old number otherwise.
    int SetNumber(int number);
    int GetNumber() const { return number_; }

    // Accepts 0-2; returns 0 and keeps the old kind otherwise.
    int SetKind(int kind);
    int GetKind() const { return kind_; }

    // Only 0 and 1 are stored; other values leave the flag as it was.
    void SetFlag(int flag);
    int GetFlag() const { return flag_; }

private:
    int active_ = 0;
    int number_ = -1;
    int kind_ = 0;
    int flag_ = 0;
};
