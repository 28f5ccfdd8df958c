#pragma once

// "About VarcV4": nothing goes in or comes out. Result: IDOK.
struct AboutArgs
{
};
