/*
 * Hands theApp and the command line to the toolkit and returns its result as the exit code.
 */
#include "Razivuvudu.h"

int main(int argc, char** argv) { return toolkit::RunApplication(theApp, argc, argv); }
