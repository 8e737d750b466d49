# SPDX-License-Identifier: GPL-3.0-or-later
# bash completion for ciphendo-cli: commands, ciphers, analysis modes, mod subcommands,
# options, and file names where a FILE goes.

_ciphendo_cli() {
    local cur=${COMP_WORDS[COMP_CWORD]}
    local prev=${COMP_WORDS[COMP_CWORD - 1]}
    local cword=$COMP_CWORD
    local commands="encrypt decrypt analyze solve unlock locks reset-locks set-code exercise mod help"
    local ciphers="caesar substitution vigenere columnar autokey"
    local languages="en de fr es"
    local modes="frequency digraphs autocorrelation vigenere-frequency ioc kasiski key-lengths language identify"
    local fields="plain cipher key analysis"
    local mods="add sub mul pow inv gcd egcd order factor next-prime is-prime make-prime
        make-safe-prime is-generator find-exponent text-to-number number-to-text"
    COMPREPLY=()
    if ((cword == 1)); then
        mapfile -t COMPREPLY < <(compgen -W "$commands --help --version" -- "$cur")
        return
    fi
    local options=""
    case ${COMP_WORDS[1]} in
    encrypt | decrypt | solve)
        if ((cword == 2)); then
            mapfile -t COMPREPLY < <(compgen -W "$ciphers" -- "$cur")
            return
        fi
        case $prev in
        -l | --language)
            mapfile -t COMPREPLY < <(compgen -W "$languages" -- "$cur")
            return
            ;;
        -k | --key | --unlock | --fix | --key-length) return ;;
        --from-document)
            mapfile -t COMPREPLY < <(compgen -W "$fields" -- "$cur")
            return
            ;;
        esac
        options="-k --key -p --preserve --unpadded --from-document --help"
        [ "${COMP_WORDS[1]}" = encrypt ] && options="$options --unlock"
        [ "${COMP_WORDS[1]}" = solve ] &&
            options="-l --language --key-length --fix --words --from-document --help"
        ;;
    analyze)
        if ((cword == 2)); then
            mapfile -t COMPREPLY < <(compgen -W "$modes" -- "$cur")
            return
        fi
        case $prev in
        -l | --language)
            mapfile -t COMPREPLY < <(compgen -W "$languages" -- "$cur")
            return
            ;;
        --key-length) return ;;
        --from-document)
            mapfile -t COMPREPLY < <(compgen -W "$fields" -- "$cur")
            return
            ;;
        esac
        options="--key-length --language --from-document --help"
        ;;
    unlock | set-code)
        ((cword == 2)) && mapfile -t COMPREPLY < <(compgen -W "$ciphers" -- "$cur")
        return
        ;;
    exercise)
        if ((cword == 2)); then
            mapfile -t COMPREPLY < <(compgen -W "make check hint" -- "$cur")
            return
        fi
        if [ "${COMP_WORDS[2]}" = make ]; then
            if ((cword == 3)); then
                mapfile -t COMPREPLY < <(compgen -W "$ciphers" -- "$cur")
                return
            fi
            case $prev in
            -k | --key | --random-key | --title | --instructions | --hint | --unlock) return ;;
            esac
            options="-k --key --random-key -p --preserve --title --instructions --hint --unlock --help"
        else
            options="--help"
        fi
        ;;
    mod)
        if ((cword == 2)); then
            mapfile -t COMPREPLY < <(compgen -W "$mods" -- "$cur")
            return
        fi
        [[ $cur == -* ]] && mapfile -t COMPREPLY < <(compgen -W "-n --modulus --help" -- "$cur")
        return
        ;;
    help)
        if ((cword == 2)); then
            mapfile -t COMPREPLY < <(compgen -W "$commands" -- "$cur")
        elif ((cword == 3)) && [ "${COMP_WORDS[2]}" = mod ]; then
            mapfile -t COMPREPLY < <(compgen -W "$mods" -- "$cur")
        fi
        return
        ;;
    *) return ;;
    esac
    if [[ $cur == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W "$options" -- "$cur")
    else
        mapfile -t COMPREPLY < <(compgen -f -- "$cur")
    fi
}
complete -o filenames -F _ciphendo_cli ciphendo-cli
