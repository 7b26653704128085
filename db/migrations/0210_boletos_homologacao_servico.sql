-- Boletos: the homologation key with its date, user and version, the key
-- history, the session's divergences of a check, and the personalised
-- receipt of the COM component's banks.
ALTER TABLE korva_fin.homologacao_boleto ADD COLUMN IF NOT EXISTS id_homologacao_boleto numeric;
ALTER TABLE korva_fin.homologacao_boleto ADD COLUMN IF NOT EXISTS data_chave_boleto timestamp(0);
ALTER TABLE korva_fin.homologacao_boleto ADD COLUMN IF NOT EXISTS usuario_chave_boleto varchar(60);
ALTER TABLE korva_fin.homologacao_boleto ADD COLUMN IF NOT EXISTS versao_chave_boleto numeric;
-- An enciphered key of every field is far longer than 200 characters.
ALTER TABLE korva_fin.homologacao_boleto ALTER COLUMN chave_boleto TYPE text;

ALTER TABLE korva_fin.banco ADD COLUMN IF NOT EXISTS html_boleto_cobrebemx text;

CREATE TABLE IF NOT EXISTS korva_fin.historico_homologacao (
    id_historico_homologacao   numeric PRIMARY KEY,
    sequencial_conta_corrente  numeric,
    id_especie_cobranca        numeric,
    tipo                       varchar(1),
    sequencial_titulo_receber  numeric,
    usuario                    varchar(60),
    data                       timestamp(0)
);
CREATE SEQUENCE IF NOT EXISTS korva_fin.sq_historico_homologacao;

CREATE UNLOGGED TABLE IF NOT EXISTS korva_fin.divergencia_homologacao_dados (
    pid                        integer NOT NULL DEFAULT pg_backend_pid(),
    sequencial_conta_corrente  numeric,
    id_especie_cobranca        numeric,
    sequencial_titulo_receber  numeric,
    campo_alterado             varchar(100),
    valor_antigo               text,
    valor_novo                 text
);
CREATE INDEX IF NOT EXISTS divergencia_homologacao_pid ON korva_fin.divergencia_homologacao_dados (pid);
