-- Packagings with their own weight.
CREATE TABLE korva_ven.embalagem (
    id_embalagem  numeric PRIMARY KEY,
    descricao     varchar(100),
    peso          numeric(15,4)
);
