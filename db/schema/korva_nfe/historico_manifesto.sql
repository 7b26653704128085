-- Manifest events per access key.
CREATE TABLE korva_nfe.historico_manifesto (
    id_historico_manifesto  numeric PRIMARY KEY,
    chave                   varchar(44),
    evento                  varchar(2),
    data_evento             timestamp(0),
    -- The tax authority's reply to the event.
    retorno                 varchar(4000),
    usuario                 varchar(30),
    justificativa           varchar(1000)
);

CREATE INDEX historico_manifesto_chave ON korva_nfe.historico_manifesto (chave, id_historico_manifesto);

CREATE SEQUENCE korva_nfe.sq_historico_manifesto;
