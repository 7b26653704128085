-- Employees: the permission the login confirmation dialog looks up.
SELECT korva.cria_esquema('korva_rh');

CREATE TABLE IF NOT EXISTS korva_rh.funcionario (
    username varchar(60)
);
ALTER TABLE korva_rh.funcionario ADD COLUMN IF NOT EXISTS permite_cliente_dev_romaneio numeric(1);
