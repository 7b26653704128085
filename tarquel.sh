#!/usr/bin/env bash
# Set-up and entry points of the project.
#   ./tarquel.sh host   installs what is missing, builds, loads the demo database and starts korva-host
#   ./tarquel.sh test   installs what is missing, builds, builds the test template database and runs every test
#   ./tarquel.sh demo-reset  recreates the demo database as installed (after trying remittances and boletos)
#   ./tarquel.sh fuzz [seconds]  runs every fuzz target long (default an hour each, KORVA_FUZZ_WORKERS
#                   processes at once, default one per processor; needs clang)
#   ./tarquel.sh sanitize   the same with clang under AddressSanitizer and UndefinedBehaviorSanitizer (build-sanitize/)
# A server of your own is used when KORVA_PGHOST (socket folder or host), KORVA_PGPORT
# and KORVA_PGUSER are set; otherwise a private cluster is created under var/.
# KORVA_BUILD_JOBS bounds the parallel compile jobs (default: one per processor).
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
BUILD=${KORVA_BUILD_DIR:-$ROOT/build}
CONFIGURE_ARGS=()
PG_BIN=/usr/lib/postgresql/15/bin

PACKAGES=(
  cmake ninja-build g++ ccache pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools libgl-dev
  qt6-serialport-dev unixodbc odbc-postgresql libqt6sql6-odbc
  libpq-dev postgresql-15 postgresql-15-orafce
  libcurl4-openssl-dev libpugixml-dev nlohmann-json3-dev libcpp-httplib-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libqpdf-dev libxlsxwriter-dev libzip-dev libzint-dev libcups2-dev
  poppler-utils libpoppler-qt6-dev xvfb xauth fonts-dejavu-core fonts-liberation2
  qt6-translations-l10n locales-all libpg-query-dev libprotobuf-c-dev
  clang libclang-rt-14-dev python3
  libreoffice-writer-nogui
)

log() { printf '\033[1m==> %s\033[0m\n' "$*" >&2; }

is_root() { [ "$(id -u)" -eq 0 ]; }

install_packages() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  log "installing ${missing[*]}"
  local sudo=()
  is_root || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# Builds everything, or only the targets named.
build() {
  if [ ! -f "$BUILD/build.ninja" ]; then
    log "configuring"
    cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${CONFIGURE_ARGS[@]}" >/dev/null
  fi
  log "building"
  # Several shells may build the same tree at once: one build at a time.
  local targets=()
  [ $# -gt 0 ] && targets=(--target "$@")
  flock "$BUILD/.build.lock" cmake --build "$BUILD" -j "${KORVA_BUILD_JOBS:-$(nproc)}" "${targets[@]}"
}

# --- clang -----------------------------------------------------------------
# The tree also compiles with clang (the sanitizer build and the fuzz targets
# use it): every file of the compile database is checked by clang, syntax
# only, in parallel, so a construct only g++ accepts fails the test run.
clang_syntax_check() {
  command -v clang++ >/dev/null || { log "clang not found: clang check skipped"; return 0; }
  log "checking the tree with clang (syntax only)"
  python3 "$ROOT/tools/clang-check/clang_syntax.py" "$BUILD" "$(nproc)"
}

# --- fuzzing ----------------------------------------------------------------
# libFuzzer targets (fuzz/) need clang and its run-time libraries (both in
# PACKAGES): built in their own folder, with the sanitizers.

FUZZ_BUILD=${KORVA_FUZZ_BUILD_DIR:-$ROOT/build-fuzz}
FUZZ_TARGETS=(retorno remessa_trailers formatacao digitos criterio numedit manager carga_xml codigo_barra averbacao
              checkout viagens_rest viagens_soap armazenamento_xml servico_boletos modelo_documento retorno_sat)

build_fuzzers() {
  command -v clang++ >/dev/null || { log "clang not found: the fuzz targets cannot be built"; return 1; }
  if [ ! -f "$FUZZ_BUILD/build.ninja" ]; then
    log "configuring the fuzz targets (clang)"
    local san="-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=undefined"
    CC=clang CXX=clang++ cmake -S "$ROOT" -B "$FUZZ_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_C_FLAGS="$san" -DCMAKE_CXX_FLAGS="$san" >/dev/null
  fi
  log "building the fuzz targets"
  flock "$FUZZ_BUILD/.build.lock" cmake --build "$FUZZ_BUILD" -j "${KORVA_BUILD_JOBS:-$(nproc)}" --target fuzzers \
    || { log "the fuzz targets do not build with clang"; return 1; }
}

# Runs every target for $1 seconds on the seed corpus of the tree plus the
# corpus kept in $2, in $3 processes at once (default one); a crash leaves its
# input in $2 and fails the run.
run_fuzzers() {
  local seconds=$1 work=$2 workers=${3:-1} failed=0 t
  for t in "${FUZZ_TARGETS[@]}"; do
    mkdir -p "$work/$t"
    # A target's dictionary of tokens, when it has one (fuzz/<target>.dict).
    local dict=()
    [ -f "$ROOT/fuzz/$t.dict" ] && dict=(-dict="$ROOT/fuzz/$t.dict")
    # Several workers share the corpus folder (each adds what it finds and
    # reloads the others'); libFuzzer writes each one's log to fuzz-<n>.log
    # in the folder it runs in and copies it to its own output when it ends.
    local parallel=()
    [ "$workers" -gt 1 ] && parallel=(-jobs="$workers" -workers="$workers")
    local jobs="$work/$t.jobs"
    mkdir -p "$jobs"
    # The XML readers also start from the public samples beside the tree, when present.
    local extra=() d
    if [ "$t" = carga_xml ]; then
      for d in "$ROOT/../shared/samples/nfe" "$ROOT/../shared/samples/cte"; do
        if [ -d "$d" ]; then extra+=("$d"); fi
      done
    fi
    if ! (cd "$jobs" && "$FUZZ_BUILD/fuzz/fuzz_$t" -max_total_time="$seconds" -print_final_stats=1 "${dict[@]}" \
            "${parallel[@]}" -artifact_prefix="$work/$t-" "$work/$t" "$ROOT/fuzz/corpus/$t" "${extra[@]}" \
            >"$work/$t.log" 2>&1); then
      log "fuzz_$t found a failure: see $work/$t.log"
      failed=1
    fi
    rm -rf "$jobs"
    grep -h "stat::number_of_executed_units" "$work/$t.log" \
      | awk -v t="fuzz_$t" '{ n += $2; w++ } END { if (w) printf "%s executed %d units in %d process(es)\n", t, n, w }' >&2 || true
  done
  return $failed
}

# One worker per processor unless KORVA_FUZZ_WORKERS says otherwise: one
# process does not reach ten million executions of the slower targets in an hour.
cmd_fuzz() {
  install_packages
  build_fuzzers || exit 1
  # The checkout's target runs on a clone of the test template.
  build korva-db
  start_database
  prepare_template
  local seconds=${1:-3600} workers=${KORVA_FUZZ_WORKERS:-$(nproc)}
  log "running each fuzz target for $seconds s in $workers process(es) (corpus and findings in var/fuzz)"
  run_fuzzers "$seconds" "$ROOT/var/fuzz" "$workers"
}

# --- database -------------------------------------------------------------

as_postgres() {
  if is_root; then runuser -u postgres -- "$@"; else "$@"; fi
}

# Where the private cluster lives: var/ of the checkout, or, when root runs
# this and the postgres user (PostgreSQL refuses to run as root) cannot reach
# the checkout, a folder under /var/tmp named after the checkout.
cluster_folder() {
  local root=$1
  if is_root && ! runuser -u postgres -- test -x "$root"; then
    printf '/var/tmp/tarquel-%s\n' "$(printf '%s' "$root" | md5sum | cut -c1-12)"
  else
    printf '%s/var\n' "$root"
  fi
}

# A folder only root may change. Its name is predictable, so one found there
# is used only when it is a real folder of root's own that nobody else may write.
root_private_folder() {
  local dir=$1
  mkdir -m 755 "$dir" 2>/dev/null && return 0
  if [ -L "$dir" ] || [ ! -d "$dir" ] || [ "$(stat -c %u "$dir")" != 0 ] \
     || [ $(( 0$(stat -c %a "$dir") & 022 )) -ne 0 ]; then
    log "refusing $dir: it is not a folder of root's own"
    return 1
  fi
}

# The cluster's folders, owned by the user who runs PostgreSQL. A link in
# their place is refused, never followed; the socket folder is the owner's
# alone, so no other local account reaches the cluster.
prepare_cluster_folders() {
  local var=$1 d
  if [ "$var" = "$ROOT/var" ] || ! is_root; then mkdir -p "$var"; else root_private_folder "$var"; fi
  for d in "$var/pgdata" "$var/run" "$var/log"; do
    if [ -L "$d" ]; then
      log "refusing $d: it is a link"
      return 1
    fi
    mkdir -p "$d"
  done
  if is_root; then chown -h postgres "$var/pgdata" "$var/run" "$var/log"; fi
  as_postgres chmod 700 "$var/run"
}

# Written in place by the cluster's owner, as a new file: nothing planted there is followed.
write_hba() {
  local hba=$1
  as_postgres rm -f "$hba"
  as_postgres sh -c 'umask 077 && set -C && cat > "$1"' sh "$hba" <<'HBA'
local all postgres trust
local all all      scram-sha-256
HBA
}

start_private_cluster() {
  local var
  var=$(cluster_folder "$ROOT")
  prepare_cluster_folders "$var"
  local data="$var/pgdata" sock="$var/run"
  export KORVA_PGHOST="$sock" KORVA_PGPORT="${KORVA_PGPORT:-54329}" KORVA_PGUSER=postgres
  export KORVA_PRIVATE_CLUSTER=1
  if [ ! -f "$data/PG_VERSION" ]; then
    log "creating a private PostgreSQL cluster in $data"
    as_postgres "$PG_BIN/initdb" -D "$data" -A trust -U postgres --encoding=UTF8 --locale=C.UTF-8 >/dev/null
    write_hba "$data/pg_hba.conf"
  fi
  if ! as_postgres "$PG_BIN/pg_ctl" -D "$data" status >/dev/null 2>&1; then
    log "starting PostgreSQL on $sock:$KORVA_PGPORT"
    as_postgres "$PG_BIN/pg_ctl" -D "$data" -w -l "$var/log/postgres.log" \
      -o "-k $sock -c unix_socket_permissions=0700 -p $KORVA_PGPORT -c listen_addresses='' -c max_connections=300 -c fsync=off -c synchronous_commit=off -c full_page_writes=off" \
      start >/dev/null
  fi
}

start_database() {
  if [ -n "${KORVA_PGHOST:-}" ]; then
    export KORVA_PGPORT="${KORVA_PGPORT:-5432}" KORVA_PGUSER="${KORVA_PGUSER:-postgres}"
  else
    start_private_cluster
  fi
}

psql_admin() {
  psql -h "$KORVA_PGHOST" -p "$KORVA_PGPORT" -U "$KORVA_PGUSER" -d postgres "$@"
}

cluster_conninfo() {
  echo "host='$KORVA_PGHOST' port=$KORVA_PGPORT user='$KORVA_PGUSER'"
}

# --- commands ---------------------------------------------------------------

cmd_host() {
  install_packages
  build
  start_database
  log "loading the demo database korva_demo"
  "$BUILD/tools/korva-db/korva-db" --conninfo "$(cluster_conninfo)" --database korva_demo --demo --reset-on-change
  export KORVA_DATABASE=korva_demo
  # The return window's file dialog opens on the demo return files.
  export KORVA_RETURN_DIR="${KORVA_RETURN_DIR:-$ROOT/db/demo/retornos}"
  # The cash register's authentication printer writes into a file.
  mkdir -p "$ROOT/var"
  export KORVA_IMPRESSORA_AUTENTICACAO="${KORVA_IMPRESSORA_AUTENTICACAO:-$ROOT/var/autenticacao.prn}"
  # The demo login; a real installation asks for the password.
  export KORVA_HOST_USER="${KORVA_HOST_USER:-supervisor}"
  [ "$KORVA_HOST_USER" = supervisor ] && export KORVA_HOST_PASSWORD="${KORVA_HOST_PASSWORD:-supervisor}"
  # A stand-in for the e-document manager (the demo settings point at it); it
  # ends with korva-host.
  "$BUILD/tools/korva-edoc-demo/korva-edoc-demo" --port 18780 --samples "$ROOT/db/demo/xml" &
  # A stand-in for the cargo insurer; the installation's setting points at it
  # unless one was made before.
  "$BUILD/tools/korva-seguradora-demo/korva-seguradora-demo" --port 18781 &
  local preferencias="${XDG_CONFIG_HOME:-$HOME/.config}/Marvessa/preferencias.conf"
  if ! grep -qs '^\[AverbacaoSeguro\]' "$preferencias"; then
    mkdir -p "$(dirname "$preferencias")"
    printf '\n[AverbacaoSeguro]\nEndereco=http://127.0.0.1:18781\n' >> "$preferencias"
  fi
  # The XML storage the invoice key's check consults is the same stand-in.
  if ! grep -qs '^\[ArmazenamentoXml\]' "$preferencias"; then
    mkdir -p "$(dirname "$preferencias")"
    printf '\n[ArmazenamentoXml]\nEnderecoSoap=http://127.0.0.1:18780/soap/IXRD\n' >> "$preferencias"
  fi
  # The manager's NFS-e table of the demo is a stand-in in the demo database
  # (schema korva_nfe), reached through psqlODBC as a real installation
  # reaches the manager's own.
  if ! grep -qs '^\[EdocNFSe\]' "$preferencias"; then
    mkdir -p "$(dirname "$preferencias")"
    printf '\n[EdocNFSe]\nConexao="Driver={PostgreSQL Unicode};Servername=%s;Port=%s;Database=korva_demo;Username=%s;ConnSettings=SET search_path TO korva_nfe"\n' \
      "$KORVA_PGHOST" "$KORVA_PGPORT" "$KORVA_PGUSER" >> "$preferencias"
  fi
  log "starting korva-host"
  exec "$BUILD/host/korva-host" "$@"
}

# Sending remittances and printing boletos use the demo rows up: this puts
# the demo database back as it was installed.
cmd_demo_reset() {
  install_packages
  build
  start_database
  log "recreating the demo database korva_demo"
  "$BUILD/tools/korva-db/korva-db" --conninfo "$(cluster_conninfo)" --database korva_demo --demo --recreate
}

# The template is named after the db/ files it was built from (their names and
# SHA-256 sums in byte order), so a change of db/ never disturbs tests still
# cloning an older template, and the same tree always gives the same name.
prepare_template() {
  local sum
  sum=$(cd "$ROOT" && find db -type f -name '*.sql' -print0 | LC_ALL=C sort -z | xargs -0 sha256sum \
        | sha256sum | cut -c1-16)
  export KORVA_TEMPLATE_DB="korva_template_$sum"
  local lock="${KORVA_PGHOST%/}/../template.lock"
  [ -d "${KORVA_PGHOST:-}" ] || lock="$BUILD/.template.lock"
  (
    flock -x 9
    if ! psql_admin -Atc "SELECT 1 FROM pg_database WHERE datname = '$KORVA_TEMPLATE_DB'" | grep -q 1; then
      log "building the template database $KORVA_TEMPLATE_DB"
      "$BUILD/tools/korva-db/korva-db" --conninfo "$(cluster_conninfo)" --database "$KORVA_TEMPLATE_DB.tmp" --recreate >/dev/null
      psql_admin -qc "ALTER DATABASE \"$KORVA_TEMPLATE_DB.tmp\" RENAME TO \"$KORVA_TEMPLATE_DB\""
    fi
  ) 9>"$lock"
}

cmd_test() {
  install_packages
  build
  start_database
  prepare_template
  # The sanitizer build is clang's own: no second check there.
  if [ $# -eq 0 ] && [ "${TARQUEL_CLANG_BUILD:-0}" != 1 ]; then
    clang_syntax_check
  fi
  log "running the tests"
  export QT_QPA_PLATFORM=offscreen
  export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
  ctest --test-dir "$BUILD" --output-on-failure -j "$(nproc)" "$@"
  # Every target is built and run: one that does not build fails the run.
  if [ $# -eq 0 ]; then
    build_fuzzers || exit 1
    log "running each fuzz target for a few seconds"
    local work
    work=$(mktemp -d)
    run_fuzzers 3 "$work"
    rm -rf "$work"
  fi
}

# The whole suite built with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer, leaks included. Slower than `test`, so it runs on
# request only; extra args go to ctest.
cmd_sanitize() {
  BUILD=${KORVA_SANITIZE_BUILD_DIR:-$ROOT/build-sanitize}
  CONFIGURE_ARGS=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DTARQUEL_SANITIZE=ON)
  TARQUEL_CLANG_BUILD=1
  # The libraries are unloaded and loaded again (the host's reconnection, the
  # frame's reload): ASan's check of one definition per global walks the
  # globals of every module ever loaded, an unloaded one's included, and reads
  # memory no longer mapped (a known limit of ASan with dlclose), so it is off.
  export ASAN_OPTIONS="detect_leaks=1:check_initialization_order=1:detect_stack_use_after_return=1:detect_odr_violation=0"
  # Undefined behaviour inside Qt's own headers, each with its reason.
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$ROOT/tests/sanitize/ubsan.supp"
  # Leaks inside Qt itself, each with its reason.
  export LSAN_OPTIONS="suppressions=$ROOT/tests/sanitize/lsan.supp:print_suppressions=0"
  cmd_test "$@"
}

# Sourced (by the set-up script's own test): functions only.
[ "${BASH_SOURCE[0]}" = "$0" ] || return 0

case "${1:-}" in
  host) shift; cmd_host "$@" ;;
  test) shift; cmd_test "$@" ;;
  demo-reset) shift; cmd_demo_reset ;;
  fuzz) shift; cmd_fuzz "$@" ;;
  sanitize) shift; cmd_sanitize "$@" ;;
  *) echo "usage: $0 host|test|sanitize|demo-reset|fuzz [seconds]" >&2; exit 2 ;;
esac
