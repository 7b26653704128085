-- Occurrences recorded on a title payable.
CREATE TABLE korva_fin.historico_ocorrencia (
    id_historico_ocorrencia  numeric PRIMARY KEY,
    sequencial_titulo_pagar  numeric NOT NULL,
    codigo_ocorrencia        numeric NOT NULL,
    complemento              varchar(250),
    data                     timestamp(0),
    usuario                  varchar(60)
);

CREATE INDEX historico_ocorrencia_titulo ON korva_fin.historico_ocorrencia (sequencial_titulo_pagar);
