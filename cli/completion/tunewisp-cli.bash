# bash completion for tunewisp-cli. The commands, options and option values are read from the
# program's own --help, so the completion never falls behind the program.

# The --help of the command being completed: "match" has its checks as commands of their own.
_tunewisp_cli_help()
{
    local program=$1 command=$2 check=$3
    if [[ $command == match && -n $check ]]; then
        "$program" match "$check" --help 2>/dev/null
    else
        "$program" "$command" --help 2>/dev/null
    fi
}

_tunewisp_cli()
{
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
    local program=${COMP_WORDS[0]/#\~/$HOME}
    COMPREPLY=()

    if ((COMP_CWORD == 1)); then
        local commands
        commands=$("$program" --help 2>/dev/null | sed -n '/^Commands:/,/^$/s/^  \([a-z][a-z-]*\) .*/\1/p')
        mapfile -t COMPREPLY < <(compgen -W "$commands --help --version" -- "$cur")
        return
    fi

    local command=${COMP_WORDS[1]}
    if [[ $command == match ]] && ((COMP_CWORD == 2)); then
        local checks
        checks=$("$program" match --help 2>/dev/null | sed -n '/^Checks:/,/^$/s/^  \([a-z][a-z-]*\) .*/\1/p')
        mapfile -t COMPREPLY < <(compgen -W "$checks --help" -- "$cur")
        return
    fi

    local help
    help=$(_tunewisp_cli_help "$program" "$command" "${COMP_WORDS[2]}")
    # An option that takes a value: its choices when the help lists them as <a|b>, else files.
    if [[ $prev == --* && $help == *"$prev <"* ]]; then
        local value=${help#*"$prev <"}
        value=${value%%>*}
        if [[ $value == *'|'* ]]; then
            mapfile -t COMPREPLY < <(compgen -W "${value//|/ }" -- "$cur")
        else
            compopt -o default
        fi
        return
    fi
    if [[ $cur == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W "$(grep -oE -e '--[a-z][a-z0-9-]*' <<<"$help" | sort -u)" -- "$cur")
        return
    fi
    compopt -o default
}

complete -F _tunewisp_cli tunewisp-cli
