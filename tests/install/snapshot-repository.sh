#!/usr/bin/env bash
# Makes a Git repository in <dest> of the kiv source tree <source> as it stands, its uncommitted changes and
# new files included, with everything in one commit, and prints that commit's name.
set -euo pipefail
source=$1
dest=$2
mkdir -p "$dest"
# A file deleted but not yet committed as such is listed too; tar skips it.
git -C "$source" ls-files -z --cached --others --exclude-standard |
  tar -C "$source" --null --files-from=- --ignore-failed-read -cf - 2>/dev/null | tar -C "$dest" -xf -
git -C "$dest" init -q
git -C "$dest" add -A
git -C "$dest" -c user.name=kiv -c user.email=kiv@localhost commit -q -m "kiv as it stands"
git -C "$dest" rev-parse HEAD
