#pragma once

// Dialogs that the data store asks through the dialog service, their own
// result codes and their inputs.
constexpr int IDD_DS_CONFIG = 309;
constexpr int IDD_DS_OBJECT_DELETE_CONFIRM = 327;
constexpr int IDD_DS_OVERWRITE_WARN = 330;
constexpr int IDD_CONFIRM_DEVICE_DELETE = 508;

constexpr int ID_FROM_DOCUMENT_ONLY = 1133;
constexpr int ID_OVERWRITE_PROMPT = 1140;

// Input of dialog 327: the question asked.
inline constexpr const char* kDeletePromptInput = "prompt";

// Routing key that the delete confirmation posts to the main window with
// WM_USER + 400.
constexpr unsigned kDeleteConfirmRoutingKey = 1;
