% Checks a fact file of brenhold as its users load it into SWI-Prolog: character escapes off
% (the atoms are written DEC-10 style, quotes doubled, backslashes as they are), the facts of
% one predicate spread over the file, the text read as UTF-8.
%
%   swipl -f none --on-error=status --on-warning=status scripts/check_facts.pl FILE.pro
%
% The file passes (status 0, nothing on standard error, the number of facts on standard
% output) when it loads without an error or a warning, when the clauses loaded are exactly the
% facts written, one per line (a line ends at a line feed outside a quoted atom, an atom at a
% single quote that is not doubled), and when every predicate it defines is one of the fact
% vocabulary with its arity. Otherwise the reason goes to standard error and the status is 1.
:- module(check_facts, []).
:- initialization(main, main).

% The fact vocabulary: name and arity of every predicate a fact file may hold.
vocabulary(isVersion, 4).
vocabulary(isPackage, 3).
vocabulary(isPackageEnd, 3).
vocabulary(isImportDeclaration, 4).
vocabulary(isAliasDeclaration, 6).
vocabulary(isPropertySet, 2).
vocabulary(isPropertySetEnd, 3).
vocabulary(isCall, 7).
vocabulary(isCallSequence, 5).
vocabulary(isComponentType, 6).
vocabulary(isComponentTypeEnd, 5).
vocabulary(isComponentImplementation, 8).
vocabulary(isComponentImplementationEnd, 7).
vocabulary(isFeature, 10).
vocabulary(isPrototype, 10).
vocabulary(isPrototypeBinding, 9).
vocabulary(isSubcomponent, 9).
vocabulary(isConnection, 10).
vocabulary(isConnection2, 11).
vocabulary(isFlowSpec, 9).
vocabulary(isFlowImplementation, 8).
vocabulary(isProperty, 9).
vocabulary(isPropertyOpt, 9).
vocabulary(isRecordField, 9).
vocabulary(isRecordFieldOpt, 9).
vocabulary(isAnnex, 7).
vocabulary(isBAVariable, 9).
vocabulary(isBAState, 7).
vocabulary(isBATransition, 9).
vocabulary(isBACondition, 9).
vocabulary(isBADispatchTrigger, 8).
vocabulary(isBAAction, 11).

main :-
    current_prolog_flag(argv, Arguments),
    (   Arguments = [File]
    ->  check(File)
    ;   format(user_error, "usage: swipl check_facts.pl FILE~n", []),
        halt(2)
    ).

check(File) :-
    % The text first: a file that is not facts alone is refused before it is loaded, so
    % that no directive of it can run.
    setup_call_cleanup(open(File, read, Stream, [encoding(utf8)]),
                       read_string(Stream, _, Text),
                       close(Stream)),
    string_codes(Text, Codes),
    written_facts(Codes, 1, Written),
    set_prolog_flag(character_escapes, false),
    style_check(-discontiguous),
    load_files(user:File, [encoding(utf8)]),
    absolute_file_name(File, Absolute),
    findall(Name/Arity,
            ( source_file(user:Head, Absolute), functor(Head, Name, Arity) ),
            Defined),
    forall(member(Name/Arity, Defined), known(Name, Arity)),
    forall(member(Name/Arity, Defined), same_clauses(Name, Arity, Written)),
    forall(( member(Fact, Written), functor(Fact, Name, Arity) ),
           memberchk(Name/Arity, Defined)),
    length(Written, Count),
    format("~d facts~n", [Count]).

known(Name, Arity) :-
    (   vocabulary(Name, Arity)
    ->  true
    ;   problem("~w/~d is not a predicate of the fact vocabulary", [Name, Arity])
    ).

% The clauses loaded for Name/Arity are the facts of that predicate in the text, in order.
same_clauses(Name, Arity, Written) :-
    functor(Head, Name, Arity),
    findall(Head, clause(user:Head, true), Loaded),
    findall(Fact, ( member(Fact, Written), functor(Fact, Name, Arity) ), Facts),
    (   Loaded == Facts
    ->  true
    ;   length(Loaded, L),
        length(Facts, F),
        first_difference(Loaded, Facts, Difference),
        problem("~w/~d: ~d clauses loaded, ~d facts written; first difference: ~q",
                [Name, Arity, L, F, Difference])
    ).

first_difference([A|As], [B|Bs], D) :- A == B, !, first_difference(As, Bs, D).
first_difference([A|_], [B|_], loaded(A)-written(B)) :- !.
first_difference([A|_], [], loaded(A)-written(none)) :- !.
first_difference([], [B|_], loaded(none)-written(B)) :- !.
first_difference([], [], none).

% The text read without the Prolog reader: each fact on a line of its own, ended by a line
% feed that stands outside every quoted atom.
written_facts([], _, []) :- !.
written_facts(Codes, N, [Fact|Facts]) :-
    (   phrase(fact(Fact), Codes, [0'\n|Rest])
    ->  N1 is N + 1,
        written_facts(Rest, N1, Facts)
    ;   problem("fact ~d is not written as name(argument,...). ended by a line feed", [N])
    ).

fact(Fact) -->
    name(NameCodes), "(", arguments(Arguments), ").",
    { atom_codes(Name, NameCodes), Fact =.. [Name|Arguments] }.

name([C|Cs]) --> [C], { code_type(C, lower) }, name_rest(Cs).
name_rest([C|Cs]) --> [C], { code_type(C, csym) }, !, name_rest(Cs).
name_rest([]) --> [].

arguments([A|As]) --> argument(A), ( "," -> arguments(As) ; { As = [] } ).

argument(Atom) --> "'", !, quoted(Codes), { atom_codes(Atom, Codes) }.
argument(Number) --> optional_minus(Sign), digits(Ds), { Ds \== [], number_codes(N, Ds), Number is Sign * N }.

optional_minus(-1) --> "-", !.
optional_minus(1) --> [].

digits([D|Ds]) --> [D], { code_type(D, digit) }, !, digits(Ds).
digits([]) --> [].

quoted([0'\'|Cs]) --> "''", !, quoted(Cs).
quoted([]) --> "'", !.
quoted([C|Cs]) --> [C], quoted(Cs).

problem(Format, Arguments) :-
    format(user_error, Format, Arguments),
    nl(user_error),
    halt(1).
