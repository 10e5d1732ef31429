#include "src/support/ProcessState.h"

#include <utility>

namespace {

constinit ProcessStatePiece* s_newest = nullptr;

}  // namespace

ProcessStatePiece::ProcessStatePiece() : m_older(std::exchange(s_newest, this)) {}

// At the end of the process, in the reverse of the order of construction, so normally the newest.
ProcessStatePiece::~ProcessStatePiece() {
    for (ProcessStatePiece** link = &s_newest; *link; link = &(*link)->m_older) {
        if (*link != this) continue;
        *link = m_older;
        return;
    }
}

void ProcessStatePiece::EndAll() {
    for (ProcessStatePiece* piece = s_newest; piece; piece = piece->m_older)
        piece->Renew();
}
