#include "app/Startup.h"

int main(int argc, char* argv[])
{
    return skylore::runProgram(argc, argv);
}
