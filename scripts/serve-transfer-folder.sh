#!/usr/bin/env bash
# Run once with sudo. Sets up this computer's NFS server, the distribution's
# nfs-ganesha service, to serve the editor's transfer folder read-only to the
# controller under the path the controller mounts, so that the editor, run
# as the user who called sudo, finds the export and programs through it
# without serving anything itself (which would need root).
#
#   sudo bash scripts/serve-transfer-folder.sh [--folder DIR] [--as PATH]
#
# DIR is the transfer folder, by default the calling user's
# $VARC_ROOT/c/qvl (VARC_ROOT defaults to ~/.local/share/varc; sudo drops
# it from the environment, so pass it on the command line when you set it:
# sudo VARC_ROOT=... bash scripts/serve-transfer-folder.sh). PATH is the
# path the controller mounts, by default /c/qvl. Every client reads the
# folder as its owner; nothing can be written through the export. Running
# the command again replaces the export it set up before.
set -euo pipefail

ganesha_folder=/etc/ganesha
export_file=$ganesha_folder/varc-transfer-folder.conf
include_line="%include \"$export_file\""
# Unlikely to meet an export id of the administrator's own.
export_id=4712

fail() {
  echo "serve-transfer-folder: $*" >&2
  exit 1
}

# The server's configuration language gives quotes, "\" and "$" a meaning of
# their own, and a line end would start a new statement.
check_path() {
  [[ "$2" == /* ]] || fail "$1 must be an absolute path: $2"
  if [[ "$2" == *[\"\\\$]* || "$2" =~ [[:cntrl:]] ]]; then
    fail "$1 must not hold quotes, \"\\\", \"\$\" or control characters: $2"
  fi
}

# Makes the folder and every missing folder above it, owned by the user, so
# that the editor can write there.
make_folder_of_user() {
  local missing=() folder=$1
  while [ ! -e "$folder" ]; do
    missing=("$folder" "${missing[@]}")
    folder=$(dirname "$folder")
  done
  for folder in "${missing[@]}"; do
    install -d -o "$uid" -g "$gid" "$folder"
  done
}

write_export() {
  {
    echo "# The VarcV4 editor's transfer folder, read-only to the controller."
    echo "# Written by scripts/serve-transfer-folder.sh; running it again replaces it."
    if ! grep -Eq '^[[:space:]]*NFS_CORE_PARAM' "$ganesha_folder/ganesha.conf"; then
      echo "# NFSv3 clients mount the export by its path below, as NFSv4 ones do."
      echo "NFS_CORE_PARAM { Mount_Path_Pseudo = true; }"
    fi
    echo "EXPORT {"
    echo "    Export_Id = $export_id;"
    echo "    Path = \"$folder\";"
    echo "    Pseudo = \"$mount_path\";"
    echo "    Access_Type = RO;"
    echo "    Squash = All_Squash;"
    echo "    Anonymous_Uid = $uid;"
    echo "    Anonymous_Gid = $gid;"
    echo "    Protocols = 3, 4;"
    echo "    FSAL { Name = VFS; }"
    echo "}"
  } >"$export_file"
  if ! grep -qxF "$include_line" "$ganesha_folder/ganesha.conf"; then
    printf '\n# The VarcV4 transfer folder (scripts/serve-transfer-folder.sh).\n%s\n' "$include_line" \
      >>"$ganesha_folder/ganesha.conf"
  fi
}

running_ganesha() {
  local pid
  pid=$(cat /run/ganesha/ganesha.pid 2>/dev/null) || return 1
  [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = ganesha.nfsd ] && echo "$pid"
}

# Without a service manager (a container, a minimal system) the programs are
# started as the service would start them.
start_without_service_manager() {
  rpcinfo -p 127.0.0.1 >/dev/null 2>&1 || rpcbind -w
  local pid
  if pid=$(running_ganesha); then
    kill "$pid"
    while [ -e "/proc/$pid" ]; do sleep 0.1; done
  fi
  local OPTIONS="-L /var/log/ganesha/ganesha.log -f $ganesha_folder/ganesha.conf -N NIV_EVENT"
  # shellcheck disable=SC1091
  [ -r /etc/default/nfs-ganesha ] && . /etc/default/nfs-ganesha
  mkdir -p /run/ganesha /var/log/ganesha
  # shellcheck disable=SC2086
  ganesha.nfsd $OPTIONS
}

start_server() {
  if [ -d /run/systemd/system ]; then
    systemctl enable --now rpcbind.socket rpcbind.service
    systemctl enable nfs-ganesha.service
    systemctl restart nfs-ganesha.service
  else
    start_without_service_manager
  fi
}

exported() {
  showmount -e 127.0.0.1 2>/dev/null | awk 'NR > 1 { print $1 }' | grep -qxF "$mount_path"
}

folder=""
mount_path=/c/qvl
while [ $# -gt 0 ]; do
  case "$1" in
  --folder) folder=${2:?--folder needs a folder}; shift 2 ;;
  --as) mount_path=${2:?--as needs a path}; shift 2 ;;
  *) fail "unknown argument $1 (usage: sudo bash scripts/serve-transfer-folder.sh [--folder DIR] [--as PATH])" ;;
  esac
done

[ "$(id -u)" -eq 0 ] || fail "setting up the NFS server needs root: sudo bash $0"
user=${SUDO_USER:-root}
uid=$(id -u "$user")
gid=$(id -g "$user")
home=$(getent passwd "$user" | cut -d: -f6)
folder=${folder:-${VARC_ROOT:-$home/.local/share/varc}/c/qvl}
check_path "the transfer folder" "$folder"
check_path "the mount path" "$mount_path"

if ! command -v ganesha.nfsd >/dev/null || ! command -v rpcbind >/dev/null || ! command -v showmount >/dev/null; then
  bash "$(dirname "$0")/install-deps.sh"
fi

make_folder_of_user "$folder"
write_export
start_server
for _ in $(seq 1 150); do
  if exported; then
    echo "This computer's NFS server (nfs-ganesha) now serves $folder read-only as $mount_path."
    echo "Start the editor as $user: it finds this export and programs through it."
    [ -d /run/systemd/system ] || echo "No service manager runs here: run this command again after a restart."
    exit 0
  fi
  sleep 0.2
done
fail "the NFS server does not list $mount_path; its log is /var/log/ganesha/ganesha.log"
