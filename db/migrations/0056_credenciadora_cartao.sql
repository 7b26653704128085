-- Card acquirers, named by a collection kind's TIPO_INTEGRACAO_API; the card
-- payment group reads the acquirer's CNPJ from here instead of the history.
CREATE TABLE korva_fin.credenciadora_cartao (
    tipo_integracao_api  numeric PRIMARY KEY,
    descricao            varchar(60) NOT NULL,
    cnpj                 varchar(14) NOT NULL
);

ALTER TABLE korva_ven.historico_transacao_cartao DROP COLUMN cnpj_credenciadora;
