# bash completion for brenhold
# Load it with: eval "$(_BRENHOLD_COMPLETE=bash brenhold)"

_brenhold_completion() {
    local cur="${COMP_WORDS[COMP_CWORD]}"
    local prev=""
    local before=""
    (( COMP_CWORD > 0 )) && prev="${COMP_WORDS[COMP_CWORD-1]}"
    (( COMP_CWORD > 1 )) && before="${COMP_WORDS[COMP_CWORD-2]}"
    local i
    for (( i = 1; i < COMP_CWORD; i++ )); do
        if [[ "${COMP_WORDS[i]}" == "--" ]]; then
            compopt -o filenames 2>/dev/null
            mapfile -t COMPREPLY < <(compgen -f -- "$cur")
            return 0
        fi
    done
    # --output=dir arrives as three words: --output, = and dir.
    if [[ "$cur" == "=" ]]; then
        before="$prev"
        prev="="
        cur=""
    fi
    if [[ "$prev" == "=" ]]; then
        prev="$before"
    fi
    case "$prev" in
        -o|--output)
            compopt -o filenames 2>/dev/null
            mapfile -t COMPREPLY < <(compgen -d -- "$cur")
            return 0
            ;;
    esac
    if [[ "$cur" == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W '-v --version -o --output -s --split-package -p --prolog -h --help' -- "$cur")
        return 0
    fi
    compopt -o filenames 2>/dev/null
    mapfile -t COMPREPLY < <(compgen -f -- "$cur")
}

complete -F _brenhold_completion brenhold
