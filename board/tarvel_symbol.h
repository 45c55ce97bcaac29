#pragma once
#include <QIcon>

namespace tarvel {
// The window icon: a miniature of the board above the name in block capitals, 32 x 32.
QIcon Tarvel_Symbol();
}  // namespace tarvel
