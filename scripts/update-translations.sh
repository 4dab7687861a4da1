#!/bin/sh
# Brings resources/translations/*.ts up to date with the texts in the
# sources (lupdate from Debian's qt6-l10n-tools).  New texts come in
# unfinished; texts that went away are kept as obsolete until removed with
# --no-obsolete.
set -eu
cd "$(dirname "$0")/.."
LUPDATE=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
"$LUPDATE" -locations none -I . "$@" device maps monitor Modules settings charts shell cli i18n \
    -ts resources/translations/midizembrik_de.ts resources/translations/midizembrik_es.ts \
    resources/translations/midizembrik_fr.ts resources/translations/midizembrik_ja.ts \
    resources/translations/midizembrik_pt_BR.ts
