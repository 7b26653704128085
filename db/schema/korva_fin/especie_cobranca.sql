-- Collection kinds.
CREATE TABLE korva_fin.especie_cobranca (
    id_especie_cobranca  numeric PRIMARY KEY,
    descricao            varchar(100),
    -- 'CT': card; 'CO': collected through a bank.
    tipo                 varchar(2),
    codigo_banco         numeric,
    -- The daily interest rate and the fine a collected title takes.
    percentual_mora_diaria numeric(15,4),
    multa                numeric(15,4)
);
