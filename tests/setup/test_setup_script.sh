#!/usr/bin/env bash
# Checks of the set-up script's private cluster: no other local account
# reaches it, and what the script creates as root never follows a link
# planted in its place. Usage: test_setup_script.sh path/to/tarquel.sh
set -uo pipefail
SCRIPT=$1
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
is_root() { [ "$(id -u)" -eq 0 ]; }

owner_and_mode() { stat -c '%U %a' "$1"; }

# --- the running private cluster ------------------------------------------

check_cluster_access() {
  if [ "${KORVA_PRIVATE_CLUSTER:-}" != 1 ]; then
    echo "a server of your own is in use: its access is not checked"
    return
  fi
  local mode
  mode=$(stat -c %a "$KORVA_PGHOST")
  [ "$mode" = 700 ] || fail "the socket folder $KORVA_PGHOST has mode $mode"
  psql -X -w -h "$KORVA_PGHOST" -p "$KORVA_PGPORT" -U postgres -d postgres -Atc 'SELECT 1' >/dev/null \
    || fail "the cluster's owner cannot connect"
  if is_root && id nobody >/dev/null 2>&1; then
    local out
    if out=$(runuser -u nobody -- psql -X -w -h "$KORVA_PGHOST" -p "$KORVA_PGPORT" -U postgres -d postgres \
               -Atc 'SELECT 1' 2>&1); then
      fail "the user nobody connected to the private cluster as postgres"
    elif ! grep -q 'Permission denied' <<<"$out"; then
      fail "nobody was refused for another reason: $out"
    fi
  else
    echo "no unprivileged account to try: only the socket folder's mode was checked"
  fi
}

# --- the script's folders and files (root) ------------------------------------

check_folders_as_root() (
  # shellcheck source=/dev/null
  source "$SCRIPT"
  set +e
  local tmp
  tmp=$(mktemp -d)
  chmod 755 "$tmp"
  trap 'rm -rf "$tmp"' EXIT
  mkdir -m 755 "$tmp/victim"
  printf 'intacto\n' >"$tmp/victim/file"

  # A predictable folder under /var/tmp: created, or accepted only as root's own.
  root_private_folder "$tmp/new" || fail "a new private folder was not created"
  [ "$(owner_and_mode "$tmp/new")" = "root 755" ] || fail "new private folder: $(owner_and_mode "$tmp/new")"
  root_private_folder "$tmp/new" || fail "root's own folder was refused"
  ln -s "$tmp/victim" "$tmp/link"
  mkdir -m 755 "$tmp/foreign" && chown nobody "$tmp/foreign"
  mkdir -m 777 "$tmp/open" && chmod 777 "$tmp/open"
  local planted
  for planted in link foreign open; do
    if root_private_folder "$tmp/$planted" 2>/dev/null; then fail "accepted the planted folder $planted"; fi
  done

  # A link planted where a cluster folder goes is refused, never chowned.
  local var
  for var in "$tmp/private" "$tmp/checkout/var"; do
    mkdir -p "$var" && chmod 755 "$var"
    ln -s "$tmp/victim" "$var/run"
    if ( ROOT=$tmp/checkout prepare_cluster_folders "$var" 2>/dev/null ); then
      fail "prepared $var through a planted link"
    fi
  done
  [ "$(owner_and_mode "$tmp/victim")" = "root 755" ] || fail "the link's target changed: $(owner_and_mode "$tmp/victim")"

  # pg_hba.conf is written as a new file, whatever was planted there.
  mkdir -m 700 "$tmp/pgdata" && chown postgres "$tmp/pgdata"
  runuser -u postgres -- ln -s "$tmp/victim/file" "$tmp/pgdata/pg_hba.conf"
  write_hba "$tmp/pgdata/pg_hba.conf" || fail "pg_hba.conf was not written"
  [ "$(cat "$tmp/victim/file")" = intacto ] || fail "pg_hba.conf was written through a link"
  [ ! -L "$tmp/pgdata/pg_hba.conf" ] || fail "pg_hba.conf is still a link"
  [ "$(owner_and_mode "$tmp/pgdata/pg_hba.conf")" = "postgres 600" ] \
    || fail "pg_hba.conf: $(owner_and_mode "$tmp/pgdata/pg_hba.conf")"
  grep -qx 'local all all      scram-sha-256' "$tmp/pgdata/pg_hba.conf" || fail "pg_hba.conf lacks its lines"
  exit "$failures"
)

check_cluster_access
if is_root && id nobody >/dev/null 2>&1 && id postgres >/dev/null 2>&1; then
  check_folders_as_root || failures=$((failures + $?))
else
  echo "not root: the folders the script makes as root are not checked"
fi
[ "$failures" -eq 0 ] && echo "set-up script checks passed"
exit $((failures > 0))
