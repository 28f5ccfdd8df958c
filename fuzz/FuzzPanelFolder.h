#pragma once

// The firmware harnesses run in the scratch folder, as zebqj runs in its
// own: the top settings (loaded once, pointed at loopback so that nothing
// could ever reach the built-in controller address) and whatever files the
// code under test writes stay there.
void FuzzPanelFolderEnter();
