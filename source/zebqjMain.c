/*
 * Hands the arguments to ZEBQJ_Main and returns its result.
 */
#include "zebqj.h"

int main(int argc, char** argv)
{
    return ZEBQJ_Main(argc, argv);
}
