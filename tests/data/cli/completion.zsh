#compdef brenhold
# zsh completion for brenhold
# Load it with: eval "$(_BRENHOLD_COMPLETE=zsh brenhold)", or save it as _brenhold in a directory of $fpath.

_brenhold() {
    _arguments -s -S \
        '(- *)'{-v,--version}'[Show the version and exit]' \
        '(-o --output)'{-o+,--output=}'[Output directory for all actions]:TEXT:_files -/' \
        '(-s --split-package)'{-s,--split-package}'[Split all packages into its own file.]' \
        '(-p --prolog)'{-p,--prolog}'[Generate a file with Prolog statements describing the input.]' \
        '(- *)'{-h,--help}'[Show this message and exit]' \
        '1:INPUT:_files'
}

if [[ "${funcstack[1]}" == "_brenhold" ]]; then
    _brenhold "$@"
else
    compdef _brenhold brenhold
fi
