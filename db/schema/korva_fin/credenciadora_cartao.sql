-- Card acquirers, named by a collection kind's TIPO_INTEGRACAO_API: the CNPJ
-- goes into the invoice's card payment group.
CREATE TABLE korva_fin.credenciadora_cartao (
    tipo_integracao_api  numeric PRIMARY KEY,
    descricao            varchar(60) NOT NULL,
    cnpj                 varchar(14) NOT NULL
);
