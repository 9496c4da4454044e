#pragma once

namespace vm {

// How the program's one heap keeps and gives back freed memory (heap.cpp).
void keepFreedMemoryForReuse();
void giveBackFreedMemory();

}  // namespace vm
