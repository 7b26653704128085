-- Accounting histories.
CREATE TABLE korva_fis.historico (
    id_historico      numeric PRIMARY KEY,
    codigo_historico  numeric NOT NULL,
    descricao         varchar(200)
);
