-- Session-private rows behind korva_fin.divergencia_homologacao_boleto: the
-- fields of the last homologation check whose value differs from the
-- homologated key. Each check empties the session's rows first.
CREATE UNLOGGED TABLE korva_fin.divergencia_homologacao_dados (
    pid                        integer NOT NULL DEFAULT pg_backend_pid(),
    sequencial_conta_corrente  numeric,
    id_especie_cobranca        numeric,
    sequencial_titulo_receber  numeric,
    campo_alterado             varchar(100),
    valor_antigo               text,
    valor_novo                 text
);

CREATE INDEX divergencia_homologacao_pid ON korva_fin.divergencia_homologacao_dados (pid);
