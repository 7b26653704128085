-- Transport modalities.
CREATE TABLE korva_mat.modalidade_transporte (
    id_modalidade_transporte      numeric PRIMARY KEY,
    codigo_modalidade_transporte  varchar(2),
    descricao                     varchar(100),
    utiliza_placa                 numeric(1)
);
