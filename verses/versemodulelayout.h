// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where things stand in every verse module, by line number from 1. A block's
// header line is also how many lines come before its first verse, which is
// how the recitation finds a set's verses; the first block, the Joyful
// Mysteries', has no header and starts after the source line.
namespace VerseModuleLayout {

constexpr int TitleLine = 1;
constexpr int SourceLine = 2;
constexpr int JoyfulOffset = SourceLine;
constexpr int SorrowfulHeaderLine = 70;
constexpr int GloriousHeaderLine = 138;
constexpr int LuminousHeaderLine = 206;

} // namespace VerseModuleLayout
