// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The storage layer's name for each kind of odd file the scratch folder makes.

#include "scratch_folder.h"
#include "storage/file_error.h"

namespace trickmere::tests {

// What the storage layer calls it when it refuses it.
inline FileType OddityType(Oddity kind) {
    switch (kind) {
        case Oddity::Fifo:
            return FileType::NamedPipe;
        case Oddity::Folder:
            return FileType::Folder;
        case Oddity::Socket:
            return FileType::Socket;
        case Oddity::Device:
            return FileType::CharacterDevice;
    }
    return FileType::Special;
}

}  // namespace trickmere::tests
