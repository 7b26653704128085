-- Species of titles; necessita_aprovacao 1 asks for financial approval.
CREATE TABLE korva_fin.especie_titulo (
    codigo_especie       varchar(10) PRIMARY KEY,
    descricao            varchar(60),
    necessita_aprovacao  numeric(1)
);
