-- Customers of the till: kind ('E' foreign, 'F' person, 'J' firm), whether
-- they pay ICMS and their SUFRAMA code.
CREATE TABLE korva_pdv.cliente (
    sequencial_cliente   numeric PRIMARY KEY,
    id_entidade          numeric NOT NULL,
    tipo_cliente         varchar(1),
    contribuinte_icms    numeric(1),
    suframa              varchar(9)
);
