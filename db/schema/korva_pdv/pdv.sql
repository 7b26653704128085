-- The points of sale (tills) of a company with their NFC-e printing and
-- contingency settings.
CREATE TABLE korva_pdv.pdv (
    sequencial_pdv             numeric PRIMARY KEY,
    codigo_empresa             numeric NOT NULL,
    nfce_impressora            varchar(100),
    forma_impressao            numeric,
    serie_nota                 varchar(5),
    contingencia_forma         varchar(60),
    tipo_emissao_contingencia  numeric,
    contingencia_motivo        varchar(2000)
);
