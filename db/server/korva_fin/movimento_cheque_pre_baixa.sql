-- A cheque's settlement follows its movements: the settled value is the sum
-- of their gross values, and the cheque is settled (on its last movement's
-- day) once that reaches its value. The program never writes them.
CREATE OR REPLACE FUNCTION korva_fin.movimento_cheque_pre_baixa()
RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
    v_cheque numeric;
BEGIN
    FOREACH v_cheque IN ARRAY
        CASE TG_OP WHEN 'INSERT' THEN ARRAY[NEW.sequencial_cheque_pre]
                   WHEN 'DELETE' THEN ARRAY[OLD.sequencial_cheque_pre]
                   ELSE ARRAY[OLD.sequencial_cheque_pre, NEW.sequencial_cheque_pre] END
    LOOP
        UPDATE korva_fin.cheque_pre p
           SET valor_baixado = s.baixado,
               data_baixa = CASE WHEN s.baixado > 0 AND s.baixado >= coalesce(p.valor, 0) THEN s.ultima END
          FROM (SELECT coalesce(sum(m.valor_bruto), 0) baixado, max(m.data) ultima
                  FROM korva_fin.movimento_cheque_pre m
                 WHERE m.sequencial_cheque_pre = v_cheque) s
         WHERE p.sequencial_cheque_pre = v_cheque;
    END LOOP;
    RETURN NULL;
END
$$;

CREATE OR REPLACE TRIGGER movimento_cheque_pre_baixa
    AFTER INSERT OR UPDATE OR DELETE ON korva_fin.movimento_cheque_pre
    FOR EACH ROW EXECUTE FUNCTION korva_fin.movimento_cheque_pre_baixa();
