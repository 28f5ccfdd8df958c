#pragma once

class CDeviceListModel;
class CJR4Editor;

// The group names dialog on the source/destination editor's model and
// list. Out, after IDOK: whether a group name or size changed.
struct GroupNamesArgs
{
    CJR4Editor* model = nullptr;
    CDeviceListModel* list = nullptr;
    bool changed = false;
};
