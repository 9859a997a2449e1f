# fish completion for brenhold
# Load it with: _BRENHOLD_COMPLETE=fish brenhold | source

complete -c brenhold -s v -l version -d 'Show the version and exit'
complete -c brenhold -s o -l output -x -a '(__fish_complete_directories (commandline -ct))' -d 'Output directory for all actions'
complete -c brenhold -s s -l split-package -d 'Split all packages into its own file.'
complete -c brenhold -s p -l prolog -d 'Generate a file with Prolog statements describing the input.'
complete -c brenhold -s h -l help -d 'Show this message and exit'
