#pragma once

#include <string>

// Reads a hand-written byte fixture: "size N" and "fill XX" first, then
// "@offset" positions followed by two-digit hex bytes, u16=/u32= little-endian
// numbers (decimal, negative or 0x hex) and "text"/width zero-filled texts.
// "#" starts a comment. Bytes not listed keep the fill byte.
std::string LoadHexFixture(const std::string& path);

// The fixture file of the configtool tests with the given name.
std::string ConfigToolFixturePath(const std::string& name);
