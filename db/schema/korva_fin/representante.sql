-- Sales representatives.
CREATE TABLE korva_fin.representante (
    codigo_representante  numeric PRIMARY KEY,
    razao_social          varchar(150),
    id_entidade           numeric,
    nome_fantasia         varchar(100),
    fone                  varchar(20),
    e_mail                varchar(150)
);
