/*
 * Passes the command line to RunApp, whose result becomes the exit code.
 */
#include "app/App.hpp"

int main(int argc, char** argv) {
    return maz::RunApp(argc, argv);
}
