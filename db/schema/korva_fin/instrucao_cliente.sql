-- A client's standing collection instruction, printed on its boletos.
CREATE TABLE korva_fin.instrucao_cliente (
    codigo_cliente  numeric PRIMARY KEY,
    complemento     varchar(200)
);
