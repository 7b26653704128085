-- One row per configuration key a boleto stored for its account and
-- collection kind while in homologation (TIPO "B").
CREATE TABLE korva_fin.historico_homologacao (
    id_historico_homologacao   numeric PRIMARY KEY,
    sequencial_conta_corrente  numeric,
    id_especie_cobranca        numeric,
    tipo                       varchar(1),
    sequencial_titulo_receber  numeric,
    usuario                    varchar(60),
    data                       timestamp(0)
);

CREATE SEQUENCE korva_fin.sq_historico_homologacao;
