#pragma once

#include <string>
#include <string_view>
#include <vector>

constexpr std::size_t FrameSize = 0x8000;

/// The coder starts afresh with each piece, so that pieces can be compressed on any core and read in any order.
constexpr std::size_t FramesInPiece = 2;
constexpr std::size_t PieceSize = FramesInPiece * FrameSize;

/// Compresses one or two whole frames with LZX, and returns the bytes of each.
std::vector<std::string> compressPiece(std::string_view piece);
