#!/bin/sh
# Stands in for the chassis configuration program: records each argument on
# its own line in the file CHASSIS_RECORD names, one call after another.
for argument in "$@"; do
    printf '%s\n' "$argument" >> "$CHASSIS_RECORD"
done
printf -- '--\n' >> "$CHASSIS_RECORD"
