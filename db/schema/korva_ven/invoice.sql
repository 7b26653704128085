-- Export invoices of sales orders.
CREATE TABLE korva_ven.invoice (
    id_invoice      numeric PRIMARY KEY,
    numero_invoice  varchar(30),
    id_ordem_venda  numeric REFERENCES korva_ven.ordem_venda
);
