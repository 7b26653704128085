-- Collection parameters of an account as the loose-invoice boletos read them.
CREATE TABLE korva_fin.parametros_cobranca (
    sequencial_conta_corrente  numeric PRIMARY KEY,
    codigo_operacao            varchar(20),
    codigo_cedente             varchar(20),
    digito_cedente             varchar(2)
);
