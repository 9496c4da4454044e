#include "app/startup.h"

int main(int argc, char** argv) { vm::runMainProgram(argc, argv); }
